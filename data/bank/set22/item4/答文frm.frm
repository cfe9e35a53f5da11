VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "数字递增的数"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   2400
      Left            =   480
      TabIndex        =   0
      Top             =   360
      Width           =   1815
   End
   Begin VB.CommandButton Command1 
      Caption         =   "查找"
      Height          =   495
      Left            =   2880
      TabIndex        =   1
      Top             =   1200
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Function dizeng(ByVal x As Integer) As Boolean
    Dim s As String, i As Integer
    s = CStr(x)
    dizeng = True
    For i = 1 To Len(s) - 1
        If Mid(s, i, 1) >= Mid(s, i + 1, 1) Then dizeng = False
    Next i
End Function

Private Sub Command1_Click()
    Dim x As Integer, i As Integer
    Open App.Path & "\in.txt" For Input As #1
    Open App.Path & "\out4.txt" For Output As #2
    For i = 1 To 100
        Input #1, x
        If dizeng(x) Then
            List1.AddItem x
            Print #2, x
        End If
    Next i
    Close #1, #2
End Sub
