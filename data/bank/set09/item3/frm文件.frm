VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "数字和"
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
      Caption         =   "统计"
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
    Dim x As Integer, t As Integer, s As Integer, n As Integer, i As Integer
    Open App.Path & "\in.txt" For Input As #1
    n = 0
    For i = 1 To 100
        Input #1, x
        t = x
        s = 0
        Do While t > 0
            s = s + ?
            t = ?
        Loop
        If ? Then n = n + 1
    Next i
    Close #1
    Text1.Text = n
    ?
End Sub
