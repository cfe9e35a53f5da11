VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "字符排序"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.TextBox Text1 
      Height          =   375
      Left            =   840
      TabIndex        =   0
      Text            =   ""
      Top             =   600
      Width           =   3015
   End
   Begin VB.CommandButton Command1 
      Caption         =   "排序"
      Height          =   495
      Left            =   1680
      TabIndex        =   1
      Top             =   1680
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Command1_Click()
    Dim s As String, c(1 To 50) As String, t As String, n As Integer, i As Integer, j As Integer
    Open App.Path & "\in5.txt" For Input As #1
    Line Input #1, s
    Close #1
    n = Len(s)
    For i = 1 To n
        c(i) = ?
    Next i
    For i = 1 To n - 1
        For j = 1 To ?
            If ? Then
                t = c(j): c(j) = c(j + 1): c(j + 1) = t
            End If
        Next j
    Next i
    t = ""
    For i = 1 To n
        t = t & c(i)
    Next i
    Text1.Text = t
    Open App.Path & "\out4.txt" For Output As #2
    Print #2, t
    Close #2
End Sub
