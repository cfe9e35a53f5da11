VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "杨辉三角形"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   5280
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   5280
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   2400
      Left            =   240
      TabIndex        =   0
      Top             =   360
      Width           =   3375
   End
   Begin VB.CommandButton Command1 
      Caption         =   "生成"
      Height          =   495
      Left            =   3840
      TabIndex        =   1
      Top             =   1200
      Width           =   1095
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Command1_Click()
    Dim y(1 To 10) As Long, i As Integer, j As Integer, s As String
    Open App.Path & "\out4.txt" For Output As #1
    For i = 1 To 10
        y(i) = 1
        For j = ? To 2 Step -1
            y(j) = ?
        Next j
        s = ""
        For j = 1 To i
            s = s & y(j) & " "
        Next j
        List1.AddItem s
        Print #1, ?
    Next i
    Close #1
End Sub
